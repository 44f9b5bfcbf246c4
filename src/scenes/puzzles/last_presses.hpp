#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace dv {

/// The rules of a lock that opens when the latest presses spell its code, whatever came before them.
template <class Press>
class LastPresses {
public:
    /// Plays on the remembered presses themselves, oldest first.
    LastPresses(std::vector<Press>& history, std::span<const Press> code) : history_(&history), code_(code) {}

    void press(Press which) const {
        history_->push_back(which);
        while (history_->size() > code_.size()) history_->erase(history_->begin());
    }

    bool solved() const { return std::ranges::equal(*history_, code_); }

private:
    std::vector<Press>* history_;
    std::span<const Press> code_;
};

}  // namespace dv
