// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QObject;

namespace vedholt::ui {

// Makes Qt's own texts Danish, as the rest of the window is: the file dialogs, the standard buttons
// of boxes and dialogs, the editors' context menus. The catalogue is the one the system's Qt
// translations install; without it Qt speaks English and nothing else changes. Call once, after the
// application object is made. Gives whether the catalogue was found.
bool installQtTranslations();

// The codes of the languages the window speaks, Danish ("da", the language its texts are written in)
// first: "da", "sv", "nb", "en", "de", "fr", "es".
QStringList interfaceLanguages();

// Puts the window's texts and Qt's own in the language with the given code, taking out the catalogues
// of the language before; Qt then sends every window its language change, on which each sets its
// texts again. Danish needs only Qt's catalogue. Gives whether every catalogue of the language was
// found; without ours a text stays Danish, without Qt's Qt speaks English.
bool installTranslations(const QString &code);

// Sets a property of an object that holds a text ("text", "title", "toolTip", "placeholderText",
// "accessibleName", "windowTitle", "caption") to the text in the chosen language, and keeps the
// Danish source with the object, so that retranslate() sets it again when the language changes.
// `source` is the literal marked for translation where it is written (QT_TR_NOOP inside the class
// named by `context`, QT_TRANSLATE_NOOP elsewhere).
void setTranslated(QObject *object, const char *property, const char *context, const char *source);

// Sets again, in the language now chosen, every text that setTranslated() set on the object and the
// objects under it. A text the program has since written itself (a label showing a file name) is the
// program's and stays as it is. A widget that had its own size (a label fitted to its caption) is
// fitted to its new text.
void retranslate(QObject *root);

} // namespace vedholt::ui
