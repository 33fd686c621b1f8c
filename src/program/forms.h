#pragma once

#include "geometry/lesson_moves.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the step dialogs' buttons do with their boxes, given as the texts typed (read by the
// lenient number rule). Each front end's dialog reads its boxes and calls one of these.

// 平行移動: axis 0 x, 1 y, 2 z; the distance along it and the count.
void StoreTranslationForm(int axis, std::u16string_view distance, std::u16string_view count);
// 回転移動: the angle, the axis, the count.
void StoreRotationForm(std::u16string_view angle, std::u16string_view x, std::u16string_view y,
                       std::u16string_view z, std::u16string_view count);
// The axis boxes' texts for the option of axis 0 x, 1 y, 2 z.
std::array<std::u16string, 3> RotationAxisTexts(int axis);
// The angle box's text as the dialog is made: the stored angle.
std::u16string RotationFormAngle();
// 拡大縮小: one factor for the three axes, the count.
void StoreScalingForm(std::u16string_view factor, std::u16string_view count);

// 対称移動: axis 0 x, 1 y, 2 z (half turns), 3 the origin, 4 任意の軸 with its boxes.
// 設定 stores the axis; ＯＫ also reflects the figure, false when the free axis was refused.
void StoreReflectionForm(int axis, std::u16string_view x, std::u16string_view y,
                         std::u16string_view z);
bool ReflectionFormOk(int axis, std::u16string_view x, std::u16string_view y,
                      std::u16string_view z);

// 定数設定: the twelve vector boxes in box order (平行移動 x y z, 回転軸 x y z, 拡大率 x y z,
// 対称軸 x y z), the angle, the count and the command.
struct CompositeFormTexts {
    std::array<std::u16string, 12> vectors;
    std::u16string angle;
    std::u16string repeat;
    std::u16string command;
};
// What the boxes show as the dialog opens: the stored values.
CompositeFormTexts CompositeFormStart();
void StoreCompositeForm(const CompositeFormTexts& texts);
// The command letter a click on the label named appends to the command box: lblCmdI T, lblCmdR R,
// lblCmdS S, lblCMDTaisho I; "" for any other name.
std::u16string CompositeFormLetter(std::string_view label);

// The dialogs of 点や直線を決めて移動, their boxes in the order of their table
// (layout/move_dialog_table.h), in the display mode now (gDim): in 2D the boxes of space only are
// hidden and left out. What the boxes show as a dialog opens: the stored values of kind, each in
// the school form where it reads back as the same value (BoxNumberText), a count as its whole
// number; and the stored choice of 時計回り.
std::vector<std::u16string> LessonMoveFormStart(LessonMove kind);
bool LessonMoveFormClockwise();
// Whether the dialogs show the boxes and options of the plane now (2D).
bool LessonMoveFormInPlane();
// The boxes' texts read strictly (ReadWholeSingle), the boxes hidden now skipped, a count rounded
// as the steps' counts are; in 2D turned clockwise when clockwise. The name of the first box
// whose text is not one number, with that text, when one is not; a missing text counts as empty.
struct LessonMoveFormRead {
    std::optional<LessonMoveRun> run;
    std::string badBox;
    std::u16string badText;
};
LessonMoveFormRead ReadLessonMoveForm(LessonMove kind, const std::vector<std::u16string>& texts,
                                      bool clockwise = false);
// The message that refuses a box's text: "数値を入れてください。" for an empty one (blanks
// trimmed), else "「abc」は数として読めません。".
std::u16string NotANumberMessage(std::u16string_view text);
// ＯＫ of a dialog: the run the boxes make when nothing refuses it; otherwise nothing, after the
// message (a box's text, then the move's own refusal), with focus the control to put the focus
// in (the box refused, or the first of the column for the move's refusal).
struct LessonMoveFormAnswer {
    std::optional<LessonMoveRun> run;
    std::string focus;
};
LessonMoveFormAnswer AcceptLessonMoveForm(LessonMove kind, const std::vector<std::u16string>& texts,
                                          bool clockwise);
// A point of the plane picked while the box named focused has the focus: the texts of the boxes
// of that box's point (x, y, then z 0), by box name, and the control the focus moves to (the next
// point's first box, else cmdOK). Nothing when focused is no point's box.
struct LessonMovePick {
    std::vector<std::pair<std::string, std::u16string>> texts;
    std::string focus;
};
std::optional<LessonMovePick> PickIntoLessonMoveForm(LessonMove kind, std::string_view focused,
                                                     float x, float y);
