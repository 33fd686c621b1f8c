#pragma once

#include <QString>
#include "support/qt_print.h"

#include <QTemporaryDir>

#include <memory>

class PictureArea;

// A fresh program state for one test: start values, no areas, no injected failures, and a
// temporary program folder (optionally filled with the shipped data).
class TestEnv {
public:
    explicit TestEnv(bool withShippedData = false);
    ~TestEnv();

    QString Folder() const { return dir_.path(); }
    QString PathOf(const QString& name) const;
    // Writes bytes to a file of the program folder.
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    // UTF-8 text converted to the Japanese code page with CR LF line ends.
    void WriteSjis(const QString& name, const QString& text) const;
    QByteArray ReadFile(const QString& name) const;
    static QString Fixture(const QString& name);

    // The coordinate area and the formula panel, created off screen.
    PictureArea* cood = nullptr;
    PictureArea* shiki = nullptr;
    void CreateAreas();

private:
    QTemporaryDir dir_;
    std::unique_ptr<PictureArea> coodOwner_;
    std::unique_ptr<PictureArea> shikiOwner_;
};

// Sets the current figure from a list of vertices and a wire.
void SetFigure(std::initializer_list<std::initializer_list<float>> vertices, const QString& wire);
