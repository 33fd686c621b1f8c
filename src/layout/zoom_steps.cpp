/*
 * Converts twips to pixels at a zoom and keeps the rules for which zooms exist. The list in
 * ZoomSteps is the one source: stepping, fitting, parsing and the refusal text all read it, and
 * stepping relies on its ascending order.
 */
#include "layout/zoom_steps.h"

#include "text/string_ops.h"

#include <algorithm>
#include <climits>

// 1500 is 15 twips times 100 percent. Multiplying first keeps the fraction until the end: 4335 at
// 125 gives 541875 / 1500 = 361. The product must fit an int.
int TwipsAtZoom(int twips, int percent) { return twips * percent / 1500; }

const std::vector<int>& ZoomSteps()
{
    static const std::vector<int> steps{100, 125, 150, 200, 250, 300};
    return steps;
}

bool IsZoomStep(int percent)
{
    const std::vector<int>& steps = ZoomSteps();
    return std::find(steps.begin(), steps.end(), percent) != steps.end();
}

// percent need not be a step itself: from 130, up gives 150 and down gives 125. Direction 0
// returns percent unchanged.
int NextZoomStep(int percent, int direction)
{
    const std::vector<int>& steps = ZoomSteps();
    if (direction > 0) {
        for (int s : steps)
            if (s > percent) return s;
    } else if (direction < 0) {
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (*it < percent) return *it;
    }
    return percent;
}

int LargestZoomFitting(int twipsWidth, int twipsHeight, int availableWidth, int availableHeight)
{
    int best = 100;
    for (int s : ZoomSteps())
        if (TwipsAtZoom(twipsWidth, s) <= availableWidth &&
            TwipsAtZoom(twipsHeight, s) <= availableHeight)
            best = std::max(best, s);
    return best;
}

std::optional<int> ParseZoomPercent(std::u16string_view typed)
{
    const auto blank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
    bool negative = false;
    // Takes one sign at most; a second one fails the digit test below, and a sign alone leaves
    // nothing and is refused.
    if (!typed.empty() && (typed.front() == u'+' || typed.front() == u'-')) {
        negative = typed.front() == u'-';
        typed.remove_prefix(1);
    }
    if (typed.empty()) return std::nullopt;
    // Wider than int, so the next digit can be added before the limit is tested. Leading zeros do
    // no harm: 0150 is read as 150.
    long long value = 0;
    for (char16_t c : typed) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        // Beyond an int the number is refused as a whole, not cut.
        if (value > INT_MAX) return std::nullopt;
    }
    // The value is at most INT_MAX, so its negative fits an int too. A negative number then fails
    // as no step.
    const int percent = static_cast<int>(negative ? -value : value);
    if (!IsZoomStep(percent)) return std::nullopt;
    return percent;
}

std::u16string ZoomStepList()
{
    std::u16string list;
    for (int s : ZoomSteps()) {
        if (!list.empty()) list += u", ";
        list += DecimalText(s);
    }
    return list;
}

std::u16string ZoomRefusalText(std::u16string_view typed)
{
    return u"倍率 " + std::u16string(typed) + u" は使えません。" + ZoomStepList() +
           u" のどれかを指定してください。";
}
