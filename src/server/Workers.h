#pragma once
// Where slow work runs so that it never holds up the sockets and the relay: password hashing on a pool of
// threads, the store on one disk lane of that pool; each result is handed back on the main thread.

#include <memory>
#include <utility>

#include <boost/asio.hpp>

#include "server/Store.h"

namespace server {

namespace asio = boost::asio;

class Workers {
public:
    Workers(asio::io_context& main, std::unique_ptr<Store> store, std::size_t threads)
        : main(main), pool(threads), disk(asio::make_strand(pool.get_executor())), store(std::move(store)) {}
    ~Workers() { Stop(); }

    // Runs work(store) on the disk lane, in the order given, then done(result) on the main thread.
    template <class Work, class Done>
    void Disk(Work work, Done done) {
        asio::post(disk, [this, work = std::move(work), done = std::move(done)]() mutable {
            auto result = work(*store);
            asio::post(main, [done = std::move(done), result = std::move(result)]() mutable {
                done(std::move(result));
            });
        });
    }

    // Runs work() on any worker thread, then done(result) on the main thread.
    template <class Work, class Done>
    void Compute(Work work, Done done) {
        asio::post(pool, [this, work = std::move(work), done = std::move(done)]() mutable {
            auto result = work();
            asio::post(main, [done = std::move(done), result = std::move(result)]() mutable {
                done(std::move(result));
            });
        });
    }

    // Lets the work already begun finish and waits for it; results that arrive later are dropped.
    void Stop() { pool.join(); }

private:
    asio::io_context& main;
    asio::thread_pool pool;
    asio::strand<asio::thread_pool::executor_type> disk;
    std::unique_ptr<Store> store;
};

}  // namespace server
