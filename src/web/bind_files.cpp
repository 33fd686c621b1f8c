// The load and save dialogs and the device's figure files for the page. The dialogs show one
// folder, the user's folder of the page's store (which shows the library too, read-only); what
// they do with a name is the desktop's rule (program/figure_files.h), and a file read is recorded
// in the page's history as the desktop names it, "読み込み kite.usd".
#include "model/figure_file.h"
#include "model/file_access.h"
#include "platform/file_error.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "program/entry_names.h"
#include "program/figure_files.h"
#include "program/history.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "text/string_ops.h"
#include "web/session.h"
#include "web/web_file_store.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <string>
#include <vector>

using emscripten::val;

namespace {

const std::u16string& DialogFolder()
{
    static const std::u16string folder(WebFileStore::kUserFolder);
    return folder;
}

std::u16string PathOf(const std::u16string& name)
{
    return AddPathSeparator(DialogFolder()) + name;
}

// Where both dialogs are: the one drive and the one folder of the page's storage.
val DialogPlaces()
{
    val places = val::object();
    places.set("drive", std::u16string(u"このブラウザ"));
    places.set("folder", DialogFolder());
    val patterns = val::array();
    for (const std::u16string& p : FigureFilePatterns()) patterns.call<void>("push", p);
    places.set("patterns", patterns);
    return places;
}

// The names of the dialogs' folder that pattern lists, in no particular order.
val FilesMatching(const std::u16string& pattern)
{
    val names = val::array();
    for (const WebFileStore::FileInfo& f : PageFileStore().FilesIn(DialogFolder()))
        if (MatchesFilePattern(f.name, pattern)) names.call<void>("push", f.name);
    return names;
}

FileTime LocalTime(double milliseconds)
{
    const std::time_t t = static_cast<std::time_t>(std::floor(milliseconds / 1000));
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

// A file's date, time and size as the dialogs show them; "" when it is gone.
std::u16string FileDetails(const std::u16string& name)
{
    WebFileStore::FileInfo info;
    if (!PageFileStore().Info(PathOf(name), info)) return {};
    return FileDetailsText(LocalTime(info.modified), static_cast<long long>(info.size));
}

// The page's storage keeps the user's figures in one folder: a name naming a folder is refused.
bool NameFitsTheFolder(const std::u16string& name)
{
    if (!Contains(name, u'/')) return true;
    ShowMessage(
        u"ファイル名に「/」は使えません。\n図形はこのブラウザの一つのフォルダーに保存されます。",
        u"確認", MsgButtons::OK, MsgIcon::Exclamation);
    return false;
}

// The bytes of a device's file as the page staged them, and of the figure to be downloaded.
std::string& Staged()
{
    static std::string bytes;
    return bytes;
}

void StageDeviceFile(const val& bytes)
{
    const std::vector<std::uint8_t> data =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    Staged().assign(data.begin(), data.end());
}

// A view into the module's memory, valid until the next call into the module: copy it at once.
val FigureFileBytesView()
{
    return val(emscripten::typed_memory_view(
        Staged().size(), reinterpret_cast<const std::uint8_t*>(Staged().data())));
}

// What a file saved to the device is called and of which type it is.
val DeviceFileType()
{
    val type = val::object();
    const std::u16string& title = CurrentShownFigure().title;
    type.set("name", (title.empty() ? std::u16string(u"図形") : title) + u".usd");
    type.set("description", std::u16string(u"Tessaro 図形ファイル"));
    type.set("mime", std::string("application/x-tessaro-figure"));
    type.set("extension", std::string(".usd"));
    return type;
}

// The entries of the load and save dialogs' context menus.
val DeviceMenu()
{
    val menu = val::object();
    menu.set("open", std::u16string(u"端末のファイルを開く…"));
    menu.set("save", std::u16string(u"端末に保存…"));
    return menu;
}

double FigureFileLimit() { return static_cast<double>(kMaxTextFileBytes); }

} // namespace

EMSCRIPTEN_BINDINGS(files)
{
    emscripten::function("fileDialogPlaces", &DialogPlaces);
    emscripten::function("filesMatching", &FilesMatching);
    emscripten::function("fileDetails", &FileDetails);
    emscripten::function(
        "forgetStoredFiles", +[] { PageFileStore().ForgetUserFiles(); });
    emscripten::function("stageDeviceFile", &StageDeviceFile);
    emscripten::function("figureFileBytes", &FigureFileBytesView);
    emscripten::function("deviceFileType", &DeviceFileType);
    emscripten::function("deviceMenu", &DeviceMenu);
    emscripten::function("figureFileLimit", &FigureFileLimit);
}

// The commands; names arrive as UTF-8.
extern "C" {

// A file of the list clicked that is gone meanwhile (another tab, storage cleared).
EMSCRIPTEN_KEEPALIVE int tessaro_show_file_missing(const char* name)
{
    ShowFileMissing(PathOf(FromUtf8(name)));
    return 1;
}

// 1 when LOAD may read the name typed; 0, the user told, when it names a folder.
EMSCRIPTEN_KEEPALIVE int tessaro_load_name_fits(const char* name)
{
    return NameFitsTheFolder(FromUtf8(name)) ? 1 : 0;
}

// LOAD's file read as the desktop reads it once its dialog has closed; 1 when it was read.
EMSCRIPTEN_KEEPALIVE int tessaro_load_file(const char* name)
{
    const std::u16string path = LoadPathFor(DialogFolder(), FromUtf8(name));
    if (path.empty()) return 0;
    return RecordCommand(FileReadText(path), EntryKind::ReadsFigure,
                         [&] { return OpenFigureFile(path); })
               ? 1
               : 0;
}

// SAVE's ＯＫ: SaveFigure's result (1 written, 0 close, 2 type another name), 2 also for a name
// naming a folder.
EMSCRIPTEN_KEEPALIVE int tessaro_save_file(const char* name)
{
    const std::u16string typed = FromUtf8(name);
    if (!NameFitsTheFolder(typed)) return 2;
    return SaveFigure(DialogFolder(), typed);
}

// The device's file staged by stageDeviceFile, read as LOAD reads a file; 1 when it was read.
EMSCRIPTEN_KEEPALIVE int tessaro_open_device_file(const char* name)
{
    const std::u16string fileName = FromUtf8(name);
    const std::string data = std::move(Staged());
    Staged().clear();
    return RecordCommand(FileReadText(fileName), EntryKind::ReadsFigure,
                         [&] { return OpenFigureBytes(fileName, data); })
               ? 1
               : 0;
}

// A device's file the browser could not read.
EMSCRIPTEN_KEEPALIVE int tessaro_device_file_missing(const char* name)
{
    ShowFileMissing(FromUtf8(name));
    return 1;
}

// Writing to the device's file failed: 1 its storage is full.
EMSCRIPTEN_KEEPALIVE int tessaro_device_write_failed(int full)
{
    ShowWriteError(MakeFileError(full ? FileErrorKind::DiskFull : FileErrorKind::DeviceIO));
    return 1;
}

// The bytes SAVE would write, staged for figureFileBytes; 0, the user told, when the figure
// cannot be written.
EMSCRIPTEN_KEEPALIVE int tessaro_stage_figure_file()
{
    Staged().clear();
    return FigureFileBytes(Staged()) ? 1 : 0;
}

} // extern "C"
