// The buttons' steps for the page: what the step dialogs store from their boxes, and the runs of
// the stored steps (a dialog's ＯＫ, the pictures beside the buttons), each recorded in the
// page's history by its report line and the number of steps run, as the desktop names them.
#include "geometry/report_line.h"
#include "program/forms.h"
#include "program/main_routines.h"
#include "text/string_ops.h"
#include "web/session.h"

#include <emscripten/emscripten.h>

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

} // extern "C"
