#pragma once

#include "screens/ExtendedScreen.h"
#include "ui/PackagedText.h"

#include <array>

struct AboutInfo;
class BabyHeader;
class ExtendedScrollContainer;
class ImageLoader;
class PersonInfo;

/// Presents the application: what it is for, what its symbols mean, and who is behind it.
class AboutAppScreen : public ExtendedScreen {
public:
    /// Loads the texts of the active language, or else the Croatian ones, and builds the body from them.
    void loadAboutInfo();

protected:
    void initialize() override;
    void draw() override;

private:
    void showBody(const AboutInfo& about);
    /// Each of these is given its top, and returns its bottom.
    int showIntroduction(const QString& text, int y);
    int showHeading(const QString& key, int y);
    int showLegend(const AboutInfo& about, int y);
    int showLegendRow(ImageLoader* symbol, const QString& text, int y);
    int showAuthors(const AboutInfo& about, int y);
    int showLogo(const QString& file, const QString& site, int y);
    int showPartners(int y);
    void showSymbolLine(int bottom);
    void gotoURL(const Event& tap);

    BabyHeader* header = nullptr;
    ExtendedScrollContainer* container = nullptr;
    std::array<PersonInfo*, 2> cards{};
    QHash<const EventDispatcher*, QString> siteOfLogo;
    PackagedText loader;
    bool hasBody = false;
};
