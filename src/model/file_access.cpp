/*
 * Probes whether a file can be read and reduces the outcome to 1, 0 or -1, with a message for
 * failures other than a missing file. The loop serves one case: a medium that is not ready is
 * probed again while the user answers OK.
 */
#include "model/file_access.h"

#include "number/number_text.h"
#include "platform/file_error.h"
#include "platform/message_box.h"

int CheckFileAccess(const std::u16string& path)
{
    const std::u16string kConfirm = u"確認";
    for (;;) {
        const FileError e = ProbeReadable(path);
        switch (e.kind) {
        case FileErrorKind::None: return 1;
        case FileErrorKind::FileMissing: return 0;
        case FileErrorKind::FolderMissing:
            ShowMessage(path + std::u16string(u"　パスが見つかりません"), kConfirm, MsgButtons::OK,
                        MsgIcon::Exclamation);
            return -1;
        case FileErrorKind::MediumNotReady:
            // If the box is not answered at once, ShowMessage gives Cancel for these buttons, so
            // the loop ends.
            if (ShowMessage(std::u16string(u"ディスクを入れてから［ＯＫ］ボタンを押してください"),
                            std::u16string(u"指示"), MsgButtons::OKCancel,
                            MsgIcon::Exclamation) == MsgAnswer::OK)
                continue;
            return -1;
        case FileErrorKind::DeviceMissing:
            ShowMessage(path + std::u16string(u"　ドライブ名が不正です"));
            return -1;
        case FileErrorKind::InvalidName:
            ShowMessage(path + std::u16string(u"　ファイル名が無効です。"));
            return -1;
        default:
            // NumberText puts a blank before the number: a refused permission reads "CODE: 70".
            ShowMessage(u"CODE:" + NumberText(e.number) +
                        std::u16string(u"　エラーが発生しました"));
            return -1;
        }
    }
}

void ShowFileMissing(const std::u16string& path)
{
    ShowMessage(u"ファイル" + path + std::u16string(u"がありません"));
}
