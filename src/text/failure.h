// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace vedholt {

// A failure that stops an event handler where it stands. The window's error box shows message();
// nothing catches it before that, so whatever the handler changed until then stays changed.
class Failure : public std::exception
{
public:
    explicit Failure(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A failure's message as the error box shows it: a "." is added when the last character comes after
// "." in code order, so that the message reads as a sentence ("... value." but "... (3)").
QString AsSentence(const QString &message);

} // namespace vedholt
