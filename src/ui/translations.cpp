// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/translations.h"

#include "catalogues/catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace vedholt::ui {

namespace {

// The catalogues the chosen language installed, taken out when another language is chosen.
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Loads the first catalogue of the names that the folder has; nothing when it has none.
std::unique_ptr<QTranslator> firstCatalogue(const QStringList &names, const QString &folder)
{
    for (const QString &name : names) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder))
            return translator;
    }
    return nullptr;
}

// Qt's catalogues of a language. Where the system has none of Qt's newer ones for the language, the
// older catalogue of all of Qt speaks Swedish, and Norwegian falls back on Nynorsk, which a
// Norwegian reads as his own sooner than Danish or English.
QStringList qtCatalogues(const QString &code)
{
    QStringList names { u"qtbase_"_s + code };
    if (code == u"sv")
        names << u"qt_sv"_s;
    else if (code == u"nb")
        names << u"qtbase_nn"_s;
    return names;
}

// Qt's standard buttons as our boxes and Qt's file dialogs show them. The system's Qt catalogue for
// Swedish is older than Qt 6's button texts and Norwegian has only Nynorsk's, so our catalogues carry
// these too; as ours are looked in first, every language has them, word for word as Qt's own.
[[maybe_unused]] constexpr const char *standardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

QByteArray sourceKey(const char *property)
{
    return QByteArrayLiteral("vedholt.source.") + property;
}

QByteArray shownKey(const char *property)
{
    return QByteArrayLiteral("vedholt.shown.") + property;
}

void show(QObject *object, const char *property, const char *context, const char *source)
{
    const QString text = QCoreApplication::translate(context, source);
    object->setProperty(property, text);
    object->setProperty(shownKey(property).constData(), text);
}

} // namespace

bool installQtTranslations()
{
    // Danish whatever the system's language: the window's own texts are Danish in every locale.
    return installTranslations(catalogues::SourceLanguageCode());
}

QStringList interfaceLanguages()
{
    return catalogues::LanguageCodes();
}

bool installTranslations(const QString &code)
{
    auto &translators = installed();
    for (const auto &translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    translators.clear();

    bool complete = true;
    const auto install = [&](std::unique_ptr<QTranslator> translator) {
        if (!translator) {
            complete = false;
            return;
        }
        QCoreApplication::installTranslator(translator.get());
        translators.push_back(std::move(translator));
    };
    install(firstCatalogue(qtCatalogues(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Ours are built into the program; Danish is the language its texts are written in.
    if (code != catalogues::SourceLanguageCode())
        install(catalogues::Catalogue(code));
    return complete;
}

void setTranslated(QObject *object, const char *property, const char *context, const char *source)
{
    object->setProperty(
        sourceKey(property).constData(), QVariant::fromValue(QByteArrayList { context, source }));
    show(object, property, context, source);
}

void retranslate(QObject *root)
{
    // Setting a text can delete objects further down the list (a label's rich text is laid out again
    // and its document's frames made anew), so each is held by a guard and passed over once gone.
    // Objects made meanwhile are made in the new language already.
    QList<QPointer<QObject>> objects { root };
    const QObjectList children = root->findChildren<QObject *>();
    objects.reserve(children.size() + 1);
    for (QObject *child : children)
        objects << child;
    for (const QPointer<QObject> &guard : std::as_const(objects)) {
        QObject *object = guard.data();
        if (!object)
            continue;
        QList<QByteArray> properties;
        const auto keys = object->dynamicPropertyNames();
        for (const QByteArray &key : keys) {
            if (key.startsWith("vedholt.source."))
                properties << key.sliced(qstrlen("vedholt.source."));
        }
        if (properties.isEmpty())
            continue;
        auto *widget = qobject_cast<QWidget *>(object);
        const bool fitted = widget && widget->size() == widget->sizeHint();
        bool changed = false;
        for (const QByteArray &property : std::as_const(properties)) {
            if (!guard)
                break; // gone by a text set just before
            const auto source
                = object->property(sourceKey(property.constData()).constData()).value<QByteArrayList>();
            if (source.size() != 2
                || object->property(property.constData()) != object->property(shownKey(property).constData()))
                continue; // the program's own text since
            show(object, property.constData(), source[0].constData(), source[1].constData());
            changed = true;
        }
        if (changed && fitted && guard)
            widget->adjustSize();
    }
}

} // namespace vedholt::ui
