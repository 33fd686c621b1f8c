// The dialogs of 点や直線を決めて移動 for the page: which action opens which dialog, the
// stored values the boxes show, a point picked on the coordinate area, the preview of 動かす前に見る
// and a point dragged meanwhile, the check of ＯＫ and the run of the move, recorded by its report
// line as the desktop names it.
#include "geometry/lesson_moves.h"
#include "geometry/move.h"
#include "geometry/transform.h"
#include "layout/move_dialog_table.h"
#include "program/forms.h"
#include "program/main_routines.h"
#include "program/move_preview_form.h"
#include "text/string_ops.h"
#include "view/display_state.h"
#include "view/projection.h"
#include "web/session.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The submenu's actions and the move each opens, as the desktop's lessons connect them.
struct MoveAction {
    const char* action;
    LessonMove move;
};
constexpr MoveAction kMoveActions[] = {
    {"actMoveByVector", LessonMove::Vector},
    {"actTurnAboutCentre", LessonMove::CentreRotation},
    {"actReflectInLine", LessonMove::LineReflection},
    {"actReflectInPoint", LessonMove::PointReflection},
    {"actScaleFromCentre", LessonMove::Dilation},
};

LessonMove MoveOf(int move)
{
    return move >= 0 && move < static_cast<int>(kLessonMoveCount) ? static_cast<LessonMove>(move)
                                                                  : LessonMove::Vector;
}

// The run the last accepted ＯＫ read from its boxes, until it runs.
LessonMoveRun& AcceptedRun()
{
    static LessonMoveRun run;
    return run;
}

// The control the focus goes to after the last refused ＯＫ.
std::string& RefusedFocus()
{
    static std::string focus;
    return focus;
}

// Each action of the submenu: its name, the move (0 …) and the dialog's form name.
val Actions()
{
    val actions = val::array();
    for (const MoveAction& a : kMoveActions) {
        val v = val::object();
        v.set("action", std::string(a.action));
        v.set("move", static_cast<int>(a.move));
        v.set("form", MoveDialogLayoutOf(a.move).name);
        actions.call<void>("push", v);
    }
    return actions;
}

// The boxes of the move's dialog in the table's order: their names and the stored values' texts.
val FormStart(int move)
{
    const LessonMove kind = MoveOf(move);
    const std::vector<MoveBox>& boxes = MoveDialogLayoutOf(kind).boxes;
    const std::vector<std::u16string> texts = LessonMoveFormStart(kind);
    val rows = val::array();
    for (std::size_t i = 0; i < boxes.size() && i < texts.size(); ++i) {
        val row = val::object();
        row.set("name", boxes[i].name);
        row.set("text", texts[i]);
        rows.call<void>("push", row);
    }
    return rows;
}

// What a dialog shows as it opens beside its boxes: {dim: the display mode, whose controls the
// layout's rows with onlyInDim show, clockwise: the stored choice of 時計回り}.
val FormMode()
{
    val v = val::object();
    v.set("dim", static_cast<int>(gDim));
    v.set("clockwise", LessonMoveFormClockwise());
    return v;
}

std::string Focus() { return RefusedFocus(); }

// The texts of a pick as the page sets them: [{name, text}].
val PickTexts(const LessonMovePick& pick)
{
    val texts = val::array();
    for (const auto& [name, text] : pick.texts) {
        val row = val::object();
        row.set("name", name);
        row.set("text", text);
        texts.call<void>("push", row);
    }
    return texts;
}

// A click on the coordinate area at its picture's pixel (x, y) while the box named focused has
// the focus: {texts: [{name, text}], focus}, or null when it picks nothing (3D, or the focus in no
// point's box).
val Pick(int move, const std::string& focused, double x, double y)
{
    float px = 0, py = 0;
    if (!PlanePointAtPixel(x, y, px, py)) return val::null();
    const std::optional<LessonMovePick> pick =
        PickIntoLessonMoveForm(MoveOf(move), focused, px, py);
    if (!pick) return val::null();
    val v = val::object();
    v.set("texts", PickTexts(*pick));
    v.set("focus", pick->focus);
    return v;
}

// The boxes' texts, one a line in the table's order (a box holds no line break).
std::vector<std::u16string> Lines(const char* utf8)
{
    std::vector<std::u16string> lines;
    std::u16string line;
    for (const char16_t c : FromUtf8(utf8 ? utf8 : "")) {
        if (c == u'\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

// The mouse dragged on from a pick into the box named picked, at the picture's pixel (x, y),
// while the preview is shown: [{name, text}] of that box's point, or null (no preview, 3D, no
// point's box).
val Drag(int move, const std::string& picked, double x, double y)
{
    float px = 0, py = 0;
    if (!MovePreviewOpen() || !PlanePointAtPixel(x, y, px, py)) return val::null();
    const std::optional<LessonMovePick> pick = PickIntoLessonMoveForm(MoveOf(move), picked, px, py);
    return pick ? PickTexts(*pick) : val::null();
}

// 動かす前に見る as a dialog opens, as its boxes change (their texts one a line, and 時計回り) and
// as it closes: the area shows what the boxes would give, then the picture as it was.
void BeginPreview() { BeginMovePreview(); }
bool Preview(int move, const std::string& texts, bool clockwise)
{
    return ShowMovePreview(MoveOf(move), Lines(texts.c_str()), clockwise);
}
void EndPreview() { EndMovePreview(); }

} // namespace

EMSCRIPTEN_BINDINGS(moves)
{
    emscripten::function("lessonMoveActions", &Actions);
    emscripten::function("lessonMoveForm", &FormStart);
    emscripten::function("pickLessonMovePoint", &Pick);
    emscripten::function("lessonMoveFormMode", &FormMode);
    emscripten::function("lessonMoveFocus", &Focus);
    emscripten::function("dragLessonMovePoint", &Drag);
    emscripten::function("beginLessonMovePreview", &BeginPreview);
    emscripten::function("previewLessonMove", &Preview);
    emscripten::function("endLessonMovePreview", &EndPreview);
}

extern "C" {

// A move dialog's ＯＫ: reads the boxes (and in 2D the choice clockwise, 0 or 1) into the move
// they make; 0 after the core's message when a box or the move is refused (nothing changed, the
// control for the focus in lessonMoveFocus), 1 when it is kept for tessaro_run_lesson_move.
EMSCRIPTEN_KEEPALIVE int tessaro_lesson_move_ok(int move, const char* texts, int clockwise)
{
    const LessonMoveFormAnswer answer =
        AcceptLessonMoveForm(MoveOf(move), Lines(texts), clockwise != 0);
    RefusedFocus() = answer.focus;
    if (!answer.run) return 0;
    AcceptedRun() = *answer.run;
    return 1;
}

// Once the dialog has closed: the accepted move becomes the stored one and runs its count of
// times with its marker, recorded by its report line and the number of steps run.
EMSCRIPTEN_KEEPALIVE int tessaro_run_lesson_move()
{
    const LessonMoveRun run = AcceptedRun();
    StoreLessonMove(run);
    return RecordStep([run] { return RepeatLessonMove(run); },
                      [run] { return LessonMoveReport(run); });
}

} // extern "C"
