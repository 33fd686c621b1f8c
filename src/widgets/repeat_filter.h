#pragma once

#include "widgets/display_list.h"

#include <cstdint>
#include <unordered_set>

// Notes the lines and pixels a picture area draws while they keep one colour. Lines and pixels
// are opaque and aliased, so drawing one of them again in such a run changes no pixel: every
// pixel drawn since it is that colour. A long wire that retraces its edges is drawn once.
class RepeatFilter {
public:
    // True when prim is a line or pixel already drawn in the current run; otherwise notes it (a
    // primitive of another colour or kind starts the run anew).
    bool Repeats(const DrawPrimitive& prim);
    // The picture changed otherwise (erased, put back): the run starts anew.
    void Forget();

private:
    // Past this many the run starts anew, so a long run of new lines keeps the table small.
    static constexpr std::size_t kMaxNoted = 8192;
    std::unordered_set<std::uint64_t> noted_;
    QRgb colour_ = 0;
};
