#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// An error whose message is meant for the user; the error box shows it.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The message as the user reads it: a full stop is appended when the last character sorts
// after the full stop.
inline QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace platform
