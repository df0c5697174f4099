#pragma once
#include <string>

// One field whose value now is not the recorded one; both as JSON.
struct Divergence {
    std::string field;      // "result", or the path of a written-back field ("status.statusWord")
    std::string recorded;
    std::string now;
    bool anotherPrinter = false;   // a field that names the printer itself, on a printer the replay could not make the site's
};
