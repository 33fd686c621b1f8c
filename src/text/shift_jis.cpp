#include "text/shift_jis.h"

#include <QStringDecoder>
#include <QStringEncoder>

bool DecodeShiftJis(std::string_view bytes, std::u16string& out)
{
    QStringDecoder d("windows-31j", QStringDecoder::Flag::Stateless);
    const QString s = d.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    out = s.toStdU16String();
    return !d.hasError();
}

std::u16string DecodeShiftJisLenient(std::string_view bytes)
{
    QStringDecoder d("windows-31j", QStringDecoder::Flag::Stateless);
    return QString(d.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))))
        .toStdU16String();
}

bool EncodeShiftJis(std::u16string_view text, std::string& out)
{
    QStringEncoder e("windows-31j", QStringEncoder::Flag::Stateless);
    const QByteArray b = e.encode(QStringView(text.data(), qsizetype(text.size())));
    out.assign(b.constData(), std::size_t(b.size()));
    return !e.hasError();
}
