/*
 * Turns the texts of the move dialogs into stored steps or runs, and stored values back into
 * texts. The step and composite dialogs read leniently and store what comes out, while the lesson
 * move dialogs read strictly and name the box that was refused. Texts and values of a lesson move
 * follow the order of the layout table, but refusals and focus follow the column from the top.
 * ReadLessonMoveForm does the reading without any message, and AcceptLessonMoveForm adds the
 * messages and the move's own check.
 */
#include "program/forms.h"

#include "geometry/composite.h"
#include "geometry/transform.h"
#include "layout/move_dialog_table.h"
#include "number/number_text.h"
#include "platform/message_box.h"
#include "view/display_state.h"

#include <algorithm>

namespace {

// The shared values behind the composite dialog's vector boxes, in box order.
std::array<float*, 12> VectorValues()
{
    // Pointers, so that one list serves both showing and storing. The order must match
    // CompositeFormTexts::vectors, whose index is used here unchanged.
    return {&gIdouX,  &gIdouY,  &gIdouZ,  &gRotateX, &gRotateY, &gRotateZ,
            &gScaleX, &gScaleY, &gScaleZ, &gTaishoX, &gTaishoY, &gTaishoZ};
}

// The boxes of a move's dialog from the top of its column.
std::vector<const MoveBox*> Column(LessonMove kind)
{
    // The pointers go into the layout table itself, which lets ReadLessonMoveForm work out a box's
    // table index from them. The stable sort keeps boxes of equal line in table order.
    std::vector<const MoveBox*> column;
    for (const MoveBox& b : MoveDialogLayoutOf(kind).boxes) column.push_back(&b);
    std::stable_sort(column.begin(), column.end(),
                     [](const MoveBox* a, const MoveBox* b) { return a->line < b->line; });
    return column;
}

} // namespace

void StoreTranslationForm(int axis, std::u16string_view distance, std::u16string_view count)
{
    const float d = ReadSingle(distance);
    // The distance goes to the chosen axis and the others get 0: axis 1 with "3" stores (0, 3, 0).
    StoreStep(Translation{axis == 0 ? d : 0.0f, axis == 1 ? d : 0.0f, axis == 2 ? d : 0.0f},
              ReadSingle(count));
}

void StoreRotationForm(std::u16string_view angle, std::u16string_view x, std::u16string_view y,
                       std::u16string_view z, std::u16string_view count)
{
    StoreStep(AxisRotation{ReadSingle(angle), ReadSingle(x), ReadSingle(y), ReadSingle(z)},
              ReadSingle(count));
}

std::array<std::u16string, 3> RotationAxisTexts(int axis)
{
    return {axis == 0 ? u"1" : u"0", axis == 1 ? u"1" : u"0", axis == 2 ? u"1" : u"0"};
}

std::u16string RotationFormAngle() { return NumberText(gRotateAngle); }

void StoreScalingForm(std::u16string_view factor, std::u16string_view count)
{
    const float m = ReadSingle(factor);
    // The count is rounded here before it is stored, whereas the translation and rotation forms
    // pass theirs on as read.
    StoreStep(Scaling{m, m, m}, RoundCount(ReadNumber(count)));
}

void StoreReflectionForm(int axis, std::u16string_view x, std::u16string_view y,
                         std::u16string_view z)
{
    switch (axis) {
    case 0: StoreStep(AxisReflection{1, 0, 0}); break;
    case 1: StoreStep(AxisReflection{0, 1, 0}); break;
    case 2: StoreStep(AxisReflection{0, 0, 1}); break;
    // Reflection in the origin has no axis, so the stored one stays as it was.
    case 3: break;
    default: StoreStep(AxisReflection{ReadSingle(x), ReadSingle(y), ReadSingle(z)}); break;
    }
}

bool ReflectionFormOk(int axis, std::u16string_view x, std::u16string_view y, std::u16string_view z)
{
    switch (axis) {
    case 0: HalfTurnX(); break;
    case 1: HalfTurnY(); break;
    case 2: HalfTurnZ(); break;
    case 3: PointReflect(); break;
    default: break;
    }
    // The free axis must be stored before ReflectFigure, which takes no arguments and depends on
    // the stored values. The fixed choices have already moved the figure above.
    StoreReflectionForm(axis, x, y, z);
    // ReflectFigure runs for axis 4 alone, as the test before it ends the expression for the other
    // choices.
    return axis != 4 || ReflectFigure();
}

CompositeFormTexts CompositeFormStart()
{
    CompositeFormTexts t;
    const auto values = VectorValues();
    for (std::size_t i = 0; i < values.size(); ++i) t.vectors[i] = NumberText(*values[i]);
    t.angle = NumberText(gRotateAngle);
    t.repeat = NumberText(gNrepeat);
    t.command = gCmd;
    return t;
}

void StoreCompositeForm(const CompositeFormTexts& t)
{
    gCmd = t.command;
    gNrepeat = RoundCount(ReadNumber(t.repeat));
    const auto values = VectorValues();
    // The first six boxes are the translation and the rotation axis, the last six the scaling and
    // the reflection axis, with the angle stored between them.
    for (std::size_t i = 0; i < 6; ++i) *values[i] = ReadSingle(t.vectors[i]);
    gRotateAngle = ReadSingle(t.angle);
    for (std::size_t i = 6; i < 12; ++i) *values[i] = ReadSingle(t.vectors[i]);
}

std::u16string CompositeFormLetter(std::string_view label)
{
    if (label == "lblCmdI") return u"T";
    if (label == "lblCmdR") return u"R";
    if (label == "lblCmdS") return u"S";
    if (label == "lblCMDTaisho") return u"I";
    return {};
}

std::vector<std::u16string> LessonMoveFormStart(LessonMove kind)
{
    const std::vector<MoveBox>& boxes = MoveDialogLayoutOf(kind).boxes;
    const std::vector<float> stored = LessonMoveBoxValues(StoredLessonMove(kind));
    std::vector<std::u16string> texts;
    // Stops at the shorter of the two lists, so a box without a stored value gets no text.
    for (std::size_t i = 0; i < boxes.size() && i < stored.size(); ++i) {
        // The cast cuts a stored count to its whole part, so 2.7 shows as 2; a typed count goes
        // through RoundCount instead.
        const float v = boxes[i].count ? static_cast<int16_t>(stored[i]) : stored[i];
        texts.push_back(BoxNumberText(v));
    }
    return texts;
}

bool LessonMoveFormClockwise() { return StoredClockwise(); }

bool LessonMoveFormInPlane() { return gDim == 2; }

LessonMoveFormRead ReadLessonMoveForm(LessonMove kind, const std::vector<std::u16string>& texts,
                                      bool clockwise)
{
    const bool plane = LessonMoveFormInPlane();
    const std::vector<MoveBox>& boxes = MoveDialogLayoutOf(kind).boxes;
    // Starting from 0 matters for the boxes skipped in 2D, whose values reach LessonMoveOf as 0.
    std::vector<float> values(boxes.size(), 0.0f);
    // The boxes from the top of the column, so that the first refused is the highest.
    for (const MoveBox* b : Column(kind)) {
        // The distance from the table's start gives the box's table index, which differs from its
        // place in the column when the table is not in line order.
        const auto i = static_cast<std::size_t>(b - boxes.data());
        if (plane && SpaceOnlyValue(kind, i)) continue;
        const std::u16string text = i < texts.size() ? texts[i] : std::u16string();
        const std::optional<float> v = ReadWholeSingle(text);
        // Returns at the first refusal, so the boxes below it are not read and one text is
        // reported.
        if (!v) return {std::nullopt, b->name, text};
        values[i] = b->count ? static_cast<float>(RoundCount(*v)) : *v;
    }
    // In space the clockwise choice is dropped, even when the caller passes true.
    return {LessonMoveOf(kind, values, {plane, plane && clockwise}), {}, {}};
}

std::u16string NotANumberMessage(std::u16string_view text)
{
    std::size_t from = 0, to = text.size();
    // The full-width space counts as blank too, as Japanese input often leaves one.
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; };
    while (from < to && blank(text[from])) ++from;
    while (to > from && blank(text[to - 1])) --to;
    // For "  abc " from is 2 and to is 5, leaving "abc". In a text of blanks from runs up to to,
    // which leaves it empty.
    const std::u16string trimmed(text.substr(from, to - from));
    if (trimmed.empty()) return u"数値を入れてください。";
    return u"「" + trimmed + u"」は数として読めません。";
}

LessonMoveFormAnswer AcceptLessonMoveForm(LessonMove kind, const std::vector<std::u16string>& texts,
                                          bool clockwise)
{
    // The move's own check follows only when each box shown gave a number, so a bad text and a
    // refused move are not reported together.
    const LessonMoveFormRead read = ReadLessonMoveForm(kind, texts, clockwise);
    if (!read.run) {
        ShowMessage(NotANumberMessage(read.badText));
        return {std::nullopt, read.badBox};
    }
    // The user is told what is wrong; typing goes to the first box again.
    if (!AcceptMove(read.run->move)) return {std::nullopt, Column(kind).front()->name};
    return {read.run, {}};
}

std::optional<LessonMovePick> PickIntoLessonMoveForm(LessonMove kind, std::string_view focused,
                                                     float x, float y)
{
    const std::vector<const MoveBox*> column = Column(kind);
    const auto at = std::find_if(column.begin(), column.end(),
                                 [focused](const MoveBox* b) { return b->name == focused; });
    // A negative point marks a box that belongs to no point, such as one for a plain number; an
    // unknown name ends here too.
    if (at == column.end() || (*at)->point < 0) return std::nullopt;
    const int point = (*at)->point;
    const float coordinates[3] = {x, y, 0.0f};
    LessonMovePick pick;
    // The number of texts collected so far picks the coordinate: the point's first box gets x, the
    // second y, the third 0. The size test keeps that index within the three coordinates.
    for (const MoveBox* b : column)
        if (b->point == point && pick.texts.size() < 3)
            pick.texts.emplace_back(b->name, FormatNumber(coordinates[pick.texts.size()]));
    // With focus in a box of point 0 the focus moves to the highest box of point 1; after the last
    // point none is found and it goes to cmdOK.
    const auto next = std::find_if(column.begin(), column.end(),
                                   [point](const MoveBox* b) { return b->point == point + 1; });
    pick.focus = next != column.end() ? (*next)->name : "cmdOK";
    return pick;
}
