// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The deal's picture as a file: PNG or SVG, chosen by the file's name, written as every save is.

#include "picture/diagrampicture.h"

#include <QString>

#include <optional>

namespace vedholt::picture {

enum class PictureKind { Png, Svg };

// The kind a file's name asks for: ".svg" an SVG document, ".png" a PNG image, in any letter case;
// nothing for any other name.
std::optional<PictureKind> PictureKindOf(const QString &path);

// The name a picture is saved under: the name chosen, with ".png" added when it does not end in
// ".png" or ".svg", so that a picture never takes the place of a file of another kind.
QString PictureFileName(const QString &chosen);

// The message when the memory for a picture cannot be had.
QString NoMemoryForPicture();

// Writes the picture to the file in one step: an earlier file stays whole unless the new one is
// complete. Gives the Danish message of a failure, nothing on success.
std::optional<QString> SaveDiagramPicture(const QString &path, PictureKind kind, const DiagramLayout &layout);

} // namespace vedholt::picture
