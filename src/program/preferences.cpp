/*
 * Turns the pace, the lesson aids and the view choices into key and text pairs and back. Both
 * directions walk the same action tables, so an entry added to a table is saved and restored with
 * no change here.
 */
#include "program/preferences.h"

#include "program/action_rules.h"
#include "program/run_control.h"

#include <cstdlib>

std::vector<PreferenceText> PreferenceTexts()
{
    std::vector<PreferenceText> texts{
        {kPacePreference, std::to_string(static_cast<int>(CurrentPace()))}};
    for (const LessonAidAction& a : LessonAidActions())
        texts.push_back({a.preference, lessonAids.*a.flag ? "true" : "false"});
    for (const ViewAction& v : ViewActions())
        texts.push_back({v.preference, v.shown() ? "true" : "false"});
    return texts;
}

void RestorePreference(const std::string& key, const std::string& value)
{
    if (key == kPacePreference) {
        char* end = nullptr;
        const long stored = std::strtol(value.c_str(), &end, 10);
        // An empty text also leaves end at the terminator and reads as 0, hence its own test. "2x"
        // fails because end stops at the x, and "3" fails the range.
        const bool valid = !value.empty() && *end == '\0' && stored >= 0 && stored <= 2;
        SetCurrentPace(PaceFromStored(static_cast<int>(stored), valid));
        return;
    }
    for (const LessonAidAction& a : LessonAidActions())
        if (key == a.preference) lessonAids.*a.flag = value == "true";
    // Views are set through their show function, while aids are plain flags written directly.
    for (const ViewAction& v : ViewActions())
        if (key == v.preference) v.show(value == "true");
}
