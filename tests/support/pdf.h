#pragma once

#include <QByteArray>

// The content streams of a PDF, inflated, one after another.
inline QByteArray PdfContent(const QByteArray& pdf)
{
    QByteArray content;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        qsizetype start = at + 6;
        if (pdf.mid(start, 2) == "\r\n") start += 2;
        else if (pdf.mid(start, 1) == "\n") start += 1;
        else {
            at = start;
            continue;
        }
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0) break;
        // qUncompress wants the size up front; any ample size will do.
        QByteArray packed("\x00\x10\x00\x00", 4);
        packed += pdf.mid(start, end - start);
        content += qUncompress(packed);
        at = end + 9;
    }
    return content;
}
