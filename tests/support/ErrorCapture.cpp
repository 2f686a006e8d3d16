/*
 * Installs a reporter that appends each text to the caller's vector, which must outlive the
 * capture, and then calls alsoNote if given. The destructor reinstalls the reporter that was
 * returned as the previous one.
 */
#include "ErrorCapture.h"

ErrorCapture::ErrorCapture(std::vector<QString>& texts,
                           std::function<void(const QString&)> alsoNote)
    : previous_(
          platform::setErrorReporter([&texts, alsoNote = std::move(alsoNote)](const QString& text) {
              texts.push_back(text);
              if (alsoNote)
                  alsoNote(text);
          }))
{
}

ErrorCapture::~ErrorCapture()
{
    platform::setErrorReporter(std::move(previous_));
}
