/*
 * Composes the texts that name history entries and the undo menu's items from a fixed phrase and
 * the caller's details.
 */
#include "program/entry_names.h"

#include "text/string_ops.h"

std::u16string ListReadText(const std::u16string& title) { return u"読み込み " + title; }

std::u16string FileReadText(const std::u16string& path)
{
    // Either separator counts: "maps/a.txt" and "maps\a.txt" both give "読み込み a.txt". A path with
    // neither is used whole.
    const std::size_t slash = path.find_last_of(u"\\/");
    return ListReadText(slash == std::u16string::npos ? path : path.substr(slash + 1));
}

std::u16string StepEntryText(const std::u16string& report, int done)
{
    return report + u" ×" + DecimalText(done);
}

std::u16string CompositeEntryText(const std::u16string& command, int passes)
{
    return u"連続変形 " + command + u" ×" + DecimalText(passes);
}

std::u16string ExerciseEntryText(ExerciseKind kind)
{
    return u"練習問題 " + ExerciseKindName(kind);
}

std::u16string StopExerciseEntryText() { return u"練習をやめる"; }

std::u16string UndoMenuText(const std::u16string& label, bool can, const std::u16string& entry)
{
    // The entry's name is added only when can is true; otherwise entry is ignored.
    return can ? label + u": " + entry : label;
}
