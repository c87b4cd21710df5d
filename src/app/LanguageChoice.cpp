// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LanguageChoice.h"

#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace vedholt::app {

namespace {

// Each language is stored under its own key, so clearing the article's choice leaves the window's
// untouched.
const QString languageKey = u"language"_s;
const QString articleLanguageKey = u"articleLanguage"_s;

QString settingsFile()
{
    // Every call opens this one file by its full path in INI format, so each read sees what the
    // last store wrote.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/vedholt.conf"_s;
}

} // namespace

deal::Language storedLanguage()
{
    const QString code = QSettings(settingsFile(), QSettings::IniFormat).value(languageKey).toString();
    // Danish is the fallback when no code was stored or LanguageOfCode does not recognise the one
    // read.
    return deal::LanguageOfCode(code).value_or(deal::Language::Danish);
}

void storeLanguage(deal::Language language)
{
    QSettings(settingsFile(), QSettings::IniFormat).setValue(languageKey, deal::LanguageCode(language));
}

std::optional<deal::Language> storedArticleLanguage()
{
    const QString code = QSettings(settingsFile(), QSettings::IniFormat).value(articleLanguageKey).toString();
    // Unlike storedLanguage this has no fallback: nothing here means the blocks follow the
    // window's language.
    return deal::LanguageOfCode(code);
}

void storeArticleLanguage(std::optional<deal::Language> language)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // "None chosen" is stored by removing the key, so that the next read gives nothing again.
    if (language)
        settings.setValue(articleLanguageKey, deal::LanguageCode(*language));
    else
        settings.remove(articleLanguageKey);
}

} // namespace vedholt::app
