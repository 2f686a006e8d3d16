#pragma once

#include "platform/ErrorBox.h"

#include <QString>
#include <functional>
#include <vector>

// Records the error boxes shown while it lives instead of showing them, and puts the
// previous way of showing them back afterwards.
class ErrorCapture {
public:
    // `alsoNote` runs on each error as it is shown, for what a test wants to know at that moment.
    explicit ErrorCapture(std::vector<QString>& texts,
                          std::function<void(const QString&)> alsoNote = {});
    ~ErrorCapture();

    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

private:
    platform::ErrorReporter previous_;
};
