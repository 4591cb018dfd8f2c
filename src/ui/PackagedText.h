#pragma once

#include "platform/io/URLLoader.h"

/// Loads one packaged text after another for a screen, each with one fallback. Held as a member, it ends
/// with its screen, and only its newest load ever arrives.
class PackagedText {
public:
    using Receiver = std::function<void(const QString& text)>;

    /// When `path` fails, says so on the debug console, naming the fallback by `fallbackName`, and loads
    /// `fallbackPath`. When that fails too, nothing arrives.
    void load(const QString& path, const QString& fallbackPath, const QString& fallbackName,
              const Receiver& onLoaded);
    /// Loads the file of that language, or else the Croatian one.
    void loadOrCroatian(const QString& language, const QString& file, const Receiver& onLoaded);

    /// Whether a fallback is mentioned on the debug console.
    bool tracesFallback = true;

private:
    URLLoader loader;
};
