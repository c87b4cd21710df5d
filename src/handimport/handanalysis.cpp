#include "handimport/handanalysis.h"

namespace vedholt::handimport {

namespace {

constexpr QChar Separator = u'\\';

// A translated text this long is no hand, however it is written.
constexpr qsizetype AnalysisLengthLimit = 40;

} // namespace

int CardValue(QChar c)
{
    switch (c.unicode()) {
    case 0x2660:
        return 18;
    case 0x2665:
        return 17;
    case 0x2666:
        return 16;
    case 0x2663:
        return 15;
    case u'E':
        return 14;
    case u'K':
        return 13;
    case u'D':
        return 12;
    case u'B':
        return 11;
    case u'T':
        return 10;
    case u'\\':
        return 1;
    default:
        break;
    }
    if (c >= u'2' && c <= u'9')
        return c.unicode() - u'0';
    return 0;
}

QString CompactHandLine(QStringView line)
{
    // A separator is only written when a character other than a separator already stands before it
    // and the last one written is not a separator, so none leads and runs shrink as they come.
    QString compact;
    compact.reserve(line.size());
    for (const QChar c : line) {
        QChar out = c;
        if (c == u'\t')
            out = Separator;
        else if (c == u' ' || c == u'-')
            continue;
        else if (c >= u'a' && c <= u'z')
            out = QChar(c.unicode() - u'a' + u'A');
        if (out == Separator && (compact.isEmpty() || compact.back() == Separator))
            continue;
        compact.append(out);
    }
    if (!compact.isEmpty() && compact.back() == Separator)
        compact.chop(1);
    return compact;
}

QString TranslateHonours(QStringView compact)
{
    QString translated;
    translated.reserve(compact.size());
    for (qsizetype j = 0; j < compact.size(); ++j) {
        const QChar c = compact[j];
        if (c == u'A')
            translated.append(u'E');
        else if (c == u'Q')
            translated.append(u'D');
        else if (c == u'J')
            translated.append(u'B');
        else if (c == u'1') {
            if (j + 1 < compact.size() && compact[j + 1] == u'0')
                translated.append(u'T');
        } else if (c != u'0')
            translated.append(c);
    }
    return translated;
}

QString CardString(QStringView text)
{
    if (text.isEmpty() || CardValue(text.back()) == 0)
        return {};
    QString cards;
    cards.reserve(text.size());
    for (const QChar c : text) {
        const QChar out = CardValue(c) == 0 ? Separator : c;
        if (out == Separator && (cards.isEmpty() || cards.back() == Separator))
            continue;
        cards.append(out);
    }
    return cards;
}

QString AnalyseHandLine(QStringView line)
{
    const QString translated = TranslateHonours(CompactHandLine(line));
    if (translated.size() >= AnalysisLengthLimit)
        return {};
    return CardString(translated);
}

} // namespace vedholt::handimport
