#pragma once
// Takes the links that the device hands over (the command line, a second start, a push message): a
// router key goes to the router; a web link (an invite or a short link) goes to whoever the program
// has set to take them.

#include <functional>
#include <string>

#include "engine/Object.h"

namespace spades {

class IncomingLinks : public engine::Object {
public:
    // Takes http and https links; with none set they only go to the log.
    static inline std::function<void(const std::string&)> OnWebLink;

    IncomingLinks() : Object("IncomingLinks") {}

    // Whether the link is a web address rather than a router key.
    static bool IsWebLink(const std::string& link);
    void Take(const std::string& link);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace spades
