// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

using namespace Qt::StringLiterals;

namespace vedholt::app {

QString CommandLineHelp()
{
    return uR"(Usage: vedholt [OPTION]

Opens the editor's window for writing a bridge article for a web site: a deal typed into a compass
diagram or pasted from the clipboard goes into the article as a preformatted diagram, suit letters
become suit symbols, and the article goes to the clipboard as an HTML fragment, hearts and diamonds
in red, both as text and as HTML. The diagram can also be copied or saved as a picture (PNG or SVG),
and the article shown as a web page beside the editor or saved as PDF. Articles are saved to and
opened from text files with the Filer menu; while you write, a draft of the article and the deal is
kept in ~/.local/share/Vedholt/kladder/ (the 20 most recent), which Filer -> Gendan kladde brings
back. The window speaks Danish, or the language last chosen in its Sprog menu (Swedish, Norwegian,
English, German, French or Spanish), which is kept in ~/.config/Vedholt/vedholt.conf; the program
keeps no other settings.

Options:
  -h, --help         this text
  --version          the program's name and version

Qt's options for the window system, such as -platform or -display, are taken as well.

Exit status: 0 when the window is closed or after --help or --version; 2 for any other argument.
)"_s;
}

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList &arguments)
{
    // No arguments gives nothing, and the caller opens the window.
    if (arguments.isEmpty())
        return std::nullopt;
    // Only a lone --help or -h gives the help. For example, "--help --version" falls through to
    // the error below.
    if (arguments.size() == 1 && (arguments.front() == u"--help" || arguments.front() == u"-h"))
        return CommandLineAnswer { 0, CommandLineHelp().toUtf8(), {} };
    // VEDHOLT_VERSION is joined to the literals by the preprocessor, so it must be a string
    // literal.
    if (arguments.size() == 1 && arguments.front() == u"--version")
        return CommandLineAnswer { 0, QByteArrayLiteral("vedholt " VEDHOLT_VERSION "\n"), {} };
    const QString &first = arguments.front();
    // Only the first argument is named. ["--help", "x"] gives "'--help' takes no other arguments",
    // ["-v"] gives "unknown option '-v'", and ["a.txt", "-v"] gives "unexpected argument 'a.txt'".
    const bool known = first == u"--help" || first == u"-h" || first == u"--version";
    const QString reason = known ? u"'%1' takes no other arguments"_s.arg(first)
        : first.startsWith(u'-') ? u"unknown option '%1'"_s.arg(first)
                                 : u"unexpected argument '%1': open a file with the Filer menu"_s.arg(first);
    // A refusal writes only to standard error, with status 2 and nothing for standard output.
    return CommandLineAnswer { 2, {}, (u"vedholt: "_s + reason + u"\nTry 'vedholt --help'.\n"_s).toUtf8() };
}

} // namespace vedholt::app
