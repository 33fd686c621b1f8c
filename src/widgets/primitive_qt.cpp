#include "widgets/primitive_qt.h"

#include <QFontInfo>
#include <QString>

namespace {

// The family each face is asked for by; the program's start-up maps them onto installed fonts.
QString FamilyOf(FontFace face)
{
    switch (face) {
    case FontFace::Mincho: return QStringLiteral("ＭＳ 明朝");
    case FontFace::System: return QStringLiteral("System");
    case FontFace::Gothic: break;
    }
    return QStringLiteral("ＭＳ ゴシック");
}

} // namespace

QFont ToQFont(const TextFont& font)
{
    QFont f(FamilyOf(font.face));
    f.setPixelSize(font.pixelSize);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

TextFont ToTextFont(const QFont& font)
{
    TextFont t;
    for (const FontFace face : {FontFace::Mincho, FontFace::System})
        if (font.family() == FamilyOf(face)) t.face = face;
    t.pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return t;
}
