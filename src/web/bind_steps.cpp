// The buttons' steps for the page: what the step dialogs store from their boxes, and the runs of
// the stored steps (a dialog's ＯＫ, the pictures beside the buttons), each recorded in the
// page's history by its report line and the number of steps run, as the desktop names them.
#include "geometry/composite.h"
#include "geometry/report_line.h"
#include "program/entry_names.h"
#include "program/forms.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "text/string_ops.h"
#include "web/session.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <string>

using emscripten::val;

namespace {

// The state before 対称移動's ＯＫ reflected the figure, until the step is recorded.
ProgramSnapshot& ReflectionBefore()
{
    static ProgramSnapshot before;
    return before;
}

val AxisTexts(int axis)
{
    val texts = val::array();
    for (const std::u16string& t : RotationAxisTexts(axis)) texts.call<void>("push", t);
    return texts;
}

std::u16string AngleText() { return RotationFormAngle(); }

val CompositeStart()
{
    const CompositeFormTexts t = CompositeFormStart();
    val vectors = val::array();
    for (const std::u16string& v : t.vectors) vectors.call<void>("push", v);
    val texts = val::object();
    texts.set("vectors", vectors);
    texts.set("angle", t.angle);
    texts.set("repeat", t.repeat);
    texts.set("command", t.command);
    return texts;
}

void StoreComposite(const val& texts)
{
    CompositeFormTexts t;
    const val vectors = texts["vectors"];
    for (std::size_t i = 0; i < t.vectors.size(); ++i)
        t.vectors[i] = vectors[i].as<std::u16string>();
    t.angle = texts["angle"].as<std::u16string>();
    t.repeat = texts["repeat"].as<std::u16string>();
    t.command = texts["command"].as<std::u16string>();
    StoreCompositeForm(t);
}

std::u16string CompositeLetter(const std::string& label) { return CompositeFormLetter(label); }

} // namespace

EMSCRIPTEN_BINDINGS(steps)
{
    emscripten::function("rotationAxisTexts", &AxisTexts);
    emscripten::function("rotationFormAngle", &AngleText);
    emscripten::function("compositeFormStart", &CompositeStart);
    emscripten::function("storeCompositeForm", &StoreComposite);
    emscripten::function("compositeFormLetter", &CompositeLetter);
}

extern "C" {

// 平行移動's 設定 and ＯＫ: axis 0 x, 1 y, 2 z; the boxes' texts as typed (UTF-8).
EMSCRIPTEN_KEEPALIVE int tessaro_store_translation(int axis, const char* distance,
                                                   const char* count)
{
    StoreTranslationForm(axis, FromUtf8(distance), FromUtf8(count));
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tessaro_repeat_translation()
{
    return RecordStep(RepeatTranslation, TranslationReport);
}

EMSCRIPTEN_KEEPALIVE int tessaro_translate_once()
{
    return RecordStep(TranslateOnce, TranslationReport);
}

// 回転移動's 設定 and ＯＫ: the angle, the axis boxes and the count as typed.
EMSCRIPTEN_KEEPALIVE int tessaro_store_rotation(const char* angle, const char* x, const char* y,
                                                const char* z, const char* count)
{
    StoreRotationForm(FromUtf8(angle), FromUtf8(x), FromUtf8(y), FromUtf8(z), FromUtf8(count));
    return 1;
}

// 回転移動's ＯＫ and its picture: the stored rotation, its count of times.
EMSCRIPTEN_KEEPALIVE int tessaro_repeat_rotation()
{
    return RecordStep(RepeatRotation, RotationReport);
}

// 拡大縮小's 設定 and ＯＫ: the factor and the count as typed.
EMSCRIPTEN_KEEPALIVE int tessaro_store_scaling(const char* factor, const char* count)
{
    StoreScalingForm(FromUtf8(factor), FromUtf8(count));
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tessaro_repeat_scaling()
{
    return RecordStep(RepeatScaling, ScalingReport);
}

// 対称移動's 設定: axis 0 x, 1 y, 2 z, 3 the origin, 4 任意の軸 with its boxes.
EMSCRIPTEN_KEEPALIVE int tessaro_store_reflection(int axis, const char* x, const char* y,
                                                  const char* z)
{
    StoreReflectionForm(axis, FromUtf8(x), FromUtf8(y), FromUtf8(z));
    return 1;
}

// 対称移動's ＯＫ: reflects the figure as the dialog does, 0 when the free axis was refused (its
// message shown); the dialog then closes and tessaro_record_reflection reports the step.
EMSCRIPTEN_KEEPALIVE int tessaro_reflection_ok(int axis, const char* x, const char* y,
                                               const char* z)
{
    ReflectionBefore() = TakeSnapshot();
    return ReflectionFormOk(axis, FromUtf8(x), FromUtf8(y), FromUtf8(z)) ? 1 : 0;
}

// After an accepted ＯＫ: the lines joined from the figure before, the drawing and the report,
// recorded by the report line.
EMSCRIPTEN_KEEPALIVE int tessaro_record_reflection()
{
    const std::u16string text = ReportReflectionFrom(ReflectionBefore().figure);
    RecordEntry(text, EntryKind::Other, std::move(ReflectionBefore()));
    return 1;
}

// 連続変形's ＯＫ, once the dialog has stored its boxes: the run, recorded by its command text and
// the passes run, "連続変形 TR ×4".
EMSCRIPTEN_KEEPALIVE int tessaro_run_composite()
{
    ProgramSnapshot before = TakeSnapshot();
    const std::u16string command = gCmd;
    const int passes = RunCompositeSequence();
    RecordEntry(CompositeEntryText(command, passes), EntryKind::Other, std::move(before));
    return passes;
}

} // extern "C"
