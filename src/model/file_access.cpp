#include "model/file_access.h"

#include "number/number_text.h"
#include "platform/file_error.h"
#include "platform/message_box.h"

int CheckFileAccess(const QString& path)
{
    const QString kConfirm = QStringLiteral("確認");
    for (;;) {
        const FileError e = ProbeReadable(path);
        switch (e.kind) {
        case FileErrorKind::None: return 1;
        case FileErrorKind::FileMissing: return 0;
        case FileErrorKind::FolderMissing:
            ShowMessage(path + QStringLiteral("　パスが見つかりません"), kConfirm, MsgButtons::OK,
                        MsgIcon::Exclamation);
            return -1;
        case FileErrorKind::MediumNotReady:
            if (ShowMessage(QStringLiteral("ディスクを入れてから［ＯＫ］ボタンを押してください"),
                            QStringLiteral("指示"), MsgButtons::OKCancel,
                            MsgIcon::Exclamation) == MsgAnswer::OK)
                continue;
            return -1;
        case FileErrorKind::DeviceMissing:
            ShowMessage(path + QStringLiteral("　ドライブ名が不正です"));
            return -1;
        case FileErrorKind::InvalidName:
            ShowMessage(path + QStringLiteral("　ファイル名が無効です。"));
            return -1;
        default:
            ShowMessage(QStringLiteral("CODE:") + NumberText(e.number) +
                        QStringLiteral("　エラーが発生しました"));
            return -1;
        }
    }
}

void ShowFileMissing(const QString& path)
{
    ShowMessage(QStringLiteral("ファイル") + path + QStringLiteral("がありません"));
}
