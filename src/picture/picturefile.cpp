// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/picturefile.h"

#include "text/articlefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vedholt::picture {

// Takes the suffix after the last dot and lower-cases it, so "Plan.SVG" gives Svg, while
// "plan.svg.bak" gives nothing because its suffix is "bak".
std::optional<PictureKind> PictureKindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"svg")
        return PictureKind::Svg;
    if (suffix == u"png")
        return PictureKind::Png;
    return std::nullopt;
}

QString PictureFileName(const QString &chosen)
{
    // For example, "plan" becomes "plan.png" and "plan.txt" becomes "plan.txt.png", while
    // "plan.SVG" is kept as chosen.
    return PictureKindOf(chosen) ? chosen : chosen + u".png"_s;
}

QString NoMemoryForPicture()
{
    return QCoreApplication::translate("Picture", "Billedet kunne ikke laves: der er ikke hukommelse nok.");
}

std::optional<QString> SaveDiagramPicture(const QString &path, PictureKind kind, const DiagramLayout &layout)
{
    const QByteArray bytes = kind == PictureKind::Svg ? DiagramSvg(layout) : DiagramPng(layout);
    // An empty result from either renderer counts as memory that could not be had, and the file is
    // then never opened.
    if (bytes.isEmpty())
        return NoMemoryForPicture();
    // The writer's reason is put inside a message that names the path with the platform's
    // separators.
    if (const auto failure = text::WriteFileAtomically(path, bytes))
        return QCoreApplication::translate("Picture", "Billedet kunne ikke gemmes i \"%1\": %2.")
            .arg(QDir::toNativeSeparators(path), *failure);
    return std::nullopt;
}

} // namespace vedholt::picture
