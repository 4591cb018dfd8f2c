#include "ui/PackagedText.h"

#include "core/PackagedPath.h"
#include "platform/device/DebugConsole.h"

void PackagedText::load(const QString& path, const QString& fallbackPath, const QString& fallbackName,
                        const Receiver& onLoaded)
{
    loader.removeEventListener(Event::COMPLETE, &loader);
    loader.removeEventListener(Event::IO_ERROR, &loader);
    loader.addOnceListener(Event::COMPLETE, &loader, [this, onLoaded] { onLoaded(loader.text()); });
    loader.addOnceListener(Event::IO_ERROR, &loader, [this, fallbackPath, fallbackName] {
        if (tracesFallback)
            trace("REQUESTED FILE NOT FOUND. LOADING ", fallbackName, ": ", fallbackPath);
        loader.load(fallbackPath);
    });
    loader.load(path);
}

void PackagedText::loadOrCroatian(const QString& language, const QString& file, const Receiver& onLoaded)
{
    load(packagedPath(file, language), packagedPath(file, StateMachine::LANG_HR), "Hrvatski", onLoaded);
}
