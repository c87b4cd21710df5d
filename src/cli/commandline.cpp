// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/commandline.h"

#include "catalogues/catalogues.h"
#include "text/strings.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vedholt::cli {

namespace {

// One-letter names get one dash and longer ones two: "h" gives "-h", "language" gives
// "--language".
QString dashed(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// QCommandLineParser says what went wrong in its own words; ours name the option in the language.
// An unknown option is one it lists; otherwise an option that takes a value stands last without one,
// or one that takes none has "=" and a value.
QString parseProblem(const QString &command, const QCommandLineParser &parser, const QStringList &args,
    const QList<QCommandLineOption> &options)
{
    // An unknown option is reported before anything else, by the first name the parser lists.
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return QCoreApplication::translate("vedholt::cli::CommandLine", "%1 kender ikke tilvalget %2")
            .arg(command, dashed(unknown.front()));
    // Otherwise the arguments are walked again to find an option whose value is missing or not
    // allowed.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Everything after "--" is positional, so nothing there can be the faulty option.
        if (arg == u"--")
            break;
        // Positional arguments and a lone "-" are not options.
        if (!arg.startsWith(u'-') || arg.size() < 2)
            continue;
        const QString written = arg.startsWith(u"--") ? arg.sliced(2) : arg.sliced(1);
        // "--seed=5" gives written "seed=5" and name "seed"; "-h" gives both as "h".
        const QString name = written.section(u'=', 0, 0);
        for (const QCommandLineOption &option : options) {
            if (!option.names().contains(name))
                continue;
            const bool takesValue = !option.valueName().isEmpty();
            // A value option is only short of its value when it stands last with no "=":
            // "--language" at the end.
            if (takesValue && !written.contains(u'=') && i + 1 == args.size())
                return QCoreApplication::translate(
                    "vedholt::cli::CommandLine", "tilvalget %1 mangler sin værdi")
                    .arg(dashed(name));
            if (!takesValue && written.contains(u'='))
                return QCoreApplication::translate(
                    "vedholt::cli::CommandLine", "tilvalget %1 tager ingen værdi")
                    .arg(dashed(name));
            // Skipping the next argument keeps a value such as "-5" after "--seed" from being read
            // as an option.
            if (takesValue && !written.contains(u'=')) // its value is the next argument
                ++i;
        }
    }
    // When no check above matches, the last argument is named as the unknown option.
    return QCoreApplication::translate("vedholt::cli::CommandLine", "%1 kender ikke tilvalget %2")
        .arg(command, args.value(args.size() - 1));
}

// An option with an empty value name takes no value; help and h are added to every command's list
// so they are never unknown.
QList<QCommandLineOption> parserOptions(const QList<CommandOption> &options)
{
    QList<QCommandLineOption> made;
    for (const CommandOption &option : options) {
        QCommandLineOption parsed(option.name);
        parsed.setValueName(option.valueName);
        made << parsed;
    }
    made << QCommandLineOption(QStringList { u"help"_s, u"h"_s });
    return made;
}

} // namespace

GlobalArguments ReadGlobalArguments(const QStringList &args)
{
    GlobalArguments global;
    QCommandLineParser parser;
    // A single dash before a word, as in "-language", is read as the long option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // everything from the command on is the command's
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    QCommandLineOption language(u"language"_s);
    language.setValueName(u"CODE"_s);
    const QList<QCommandLineOption> options { language,
        QCommandLineOption(QStringList { u"help"_s, u"h"_s }) };
    parser.addOptions(options);
    // The parser takes the first entry as the program's name, so one is put before the arguments.
    if (!parser.parse(QStringList { u"vedholt-text"_s } + args)) {
        // With --language present and no unknown option, the failure is taken as its missing code,
        // and the message lists the codes there are.
        if (parser.unknownOptionNames().isEmpty() && args.contains(u"--language"_s))
            global.problem = QCoreApplication::translate(
                "vedholt::cli::CommandLine", "--language skal have en sprogkode: %1")
                                 .arg(LanguageCodes());
        else
            global.problem = parseProblem(u"vedholt-text"_s, parser, args, options);
        return global;
    }
    // A repeated --language sets the problem but reading goes on; the parser's value is then the
    // last one given.
    if (parser.values(language).size() > 1)
        global.problem = QCoreApplication::translate(
            "vedholt::cli::CommandLine", "tilvalget %1 er givet mere end én gang")
                             .arg(u"--language"_s);
    if (parser.isSet(language))
        global.languageCode = parser.value(language);
    global.help = parser.isSet(u"help"_s);
    // The command and every argument after it, options included, since parsing stops treating
    // options as options at the first positional.
    global.command = parser.positionalArguments();
    return global;
}

QString LanguageCodes()
{
    return catalogues::LanguageCodes().join(u", "_s);
}

// args must not be empty: its first entry is the command's name and stands as the program's name
// for the parser.
CommandArguments::CommandArguments(
    const QStringList &args, const QList<CommandOption> &options, const QStringList &required, bool file)
    : m_command(args.front())
    , m_options(options)
{
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QList<QCommandLineOption> parsed = parserOptions(options);
    m_parser.addOptions(parsed);
    QStringList given = args;
    // A command without options takes "-5" as a number, not as an option.
    if (options.isEmpty() && std::none_of(args.begin() + 1, args.end(), [](const QString &arg) {
            return arg.startsWith(u"--");
        }))
        given.insert(1, u"--"_s);
    // The problem is sought among the arguments without the command's name.
    if (!m_parser.parse(given))
        throw UsageError { parseProblem(m_command, m_parser, args.mid(1), parsed) };
    // Counting over every name of an option catches "-h --help" as given twice.
    for (const QCommandLineOption &option : parsed) {
        qsizetype times = 0;
        for (const QString &name : option.names())
            times += m_parser.optionNames().count(name);
        if (times > 1)
            throw UsageError { QCoreApplication::translate(
                "vedholt::cli::CommandLine", "tilvalget %1 er givet mere end én gang")
                                   .arg(dashed(option.names().front())) };
    }
    m_arguments = m_parser.positionalArguments();
    // The first required argument not given is named: with required "A" and "B" and one argument,
    // the message names "B".
    if (m_arguments.size() < required.size())
        throw UsageError { QCoreApplication::translate("vedholt::cli::CommandLine", "%1 mangler %2")
                               .arg(m_command, required[m_arguments.size()]) };
    // A file is only taken when exactly one argument follows the required ones; "-" stands for
    // standard input and leaves no file.
    if (file && m_arguments.size() == required.size() + 1) {
        if (m_arguments.back() != u"-")
            m_file = m_arguments.back();
        m_arguments.removeLast();
    }
    // The first argument beyond those allowed is the one named.
    if (m_arguments.size() > required.size())
        throw UsageError { QCoreApplication::translate(
            "vedholt::cli::CommandLine", "for mange argumenter til %1: %2")
                               .arg(m_command, m_arguments[required.size()]) };
}

// Only the command's declared options count, so help, though the parser knows it, is never
// reported as set here.
bool CommandArguments::has(const QString &name) const
{
    return std::any_of(m_options.begin(), m_options.end(),
        [&name](const CommandOption &option) { return option.name == name; });
}

bool CommandArguments::isSet(const QString &name) const
{
    return has(name) && m_parser.isSet(name);
}

std::optional<QString> CommandArguments::value(const QString &name) const
{
    // Undeclared or not given, either way no value.
    if (!isSet(name))
        return std::nullopt;
    return m_parser.value(name);
}

std::optional<int> CommandArguments::number(const QString &name) const
{
    // A value that is not a whole number throws, naming the option with its dashes.
    if (const std::optional<QString> text = value(name))
        return ReadWholeNumber(dashed(name), *text);
    return std::nullopt;
}

QString CommandArguments::argument(qsizetype i) const
{
    // An index past the arguments gives an empty string.
    return m_arguments.value(i);
}

std::optional<QString> CommandArguments::file() const
{
    return m_file;
}

bool HelpAsked(const QStringList &commandArgs)
{
    // The command's name is skipped; only the exact "--help" or "-h" counts.
    return commandArgs.mid(1).contains(u"--help"_s) || commandArgs.mid(1).contains(u"-h"_s);
}

int ReadWholeNumber(const QString &name, const QString &text)
{
    // Text that is not a whole number ends the command with a usage error naming it.
    if (const auto value = text::TryStrToInt(text))
        return *value;
    throw UsageError { QCoreApplication::translate(
        "vedholt::cli::CommandLine", "%1 skal være et helt tal, ikke '%2'")
                           .arg(name, text) };
}

// Always throws; the allowed values are listed with commas between.
void RefuseValue(const QString &name, const QString &value, const QStringList &values)
{
    throw UsageError { QCoreApplication::translate("vedholt::cli::CommandLine", "%1 tager ikke '%2', kun %3")
                           .arg(name, value, values.join(u", "_s)) };
}

// Always throws, naming the command and the two options of which one must be given.
void RefuseMissingOption(const QString &command, const QString &first, const QString &second)
{
    throw UsageError { QCoreApplication::translate("vedholt::cli::CommandLine", "%1 skal have %2 eller %3")
                           .arg(command, first, second) };
}

} // namespace vedholt::cli
