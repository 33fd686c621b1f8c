#pragma once

#include <string>
#include <vector>

// The choices remembered between runs (the pace and the lesson aids) for a front end whose store
// keeps texts (the page's localStorage): each preference by its key (action_rules.h), its value
// written as the desktop's preferences file writes it, "1" for ふつう, "true" for an aid on.
struct PreferenceText {
    std::string key;
    std::string value;
    bool operator==(const PreferenceText&) const = default;
};
// Every preference with its value now.
std::vector<PreferenceText> PreferenceTexts();
// Puts a stored value back: a pace that is not one of the three is 速い, an aid is on only for
// "true". An unknown key changes nothing.
void RestorePreference(const std::string& key, const std::string& value);
