#pragma once
// The delivery times of one run, and the shares of them under a bound.

#include <cstddef>
#include <vector>

namespace bench {

class Latencies {
public:
    void Add(double milliseconds) { samples.push_back(milliseconds); }
    std::size_t Count() const { return samples.size(); }
    // The time within which the given share (0 to 1) of deliveries arrived; 0 with no samples.
    double Quantile(double share);
    double Max();

private:
    std::vector<double> samples;
    bool sorted = false;
};

}  // namespace bench
