/*
 * Remembers the variable's earlier value, sets or unsets it, and puts that value back in the
 * destructor. A null char pointer means unset.
 */
#include "EnvironmentGuard.h"

#include <QByteArray>
#include <cstdlib>

EnvironmentGuard::EnvironmentGuard(const char* name, const char* value)
    : EnvironmentGuard(name, value ? std::optional<std::string>(value) : std::nullopt)
{
}

EnvironmentGuard::EnvironmentGuard(const char* name, const std::optional<std::string>& value)
    : name_(name)
{
    // An unset variable leaves previous_ empty, so the destructor unsets it again.
    if (const char* old = std::getenv(name))
        previous_ = old;
    set(name, value);
}

EnvironmentGuard::~EnvironmentGuard()
{
    set(name_.c_str(), previous_);
}

void EnvironmentGuard::set(const char* name, const std::optional<std::string>& value)
{
    if (value)
        qputenv(name, QByteArray::fromStdString(*value));
    else
        qunsetenv(name);
}
