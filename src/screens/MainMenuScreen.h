#pragma once

#include "screens/ExtendedScreen.h"

class Backdrop;
class MeasureButton;
class MenuEntry;
class SponsorStrip;

/// The hub. It starts the first load of the catalogue, and its entries lead nowhere until that is done.
class MainMenuScreen : public ExtendedScreen {
public:
    /// Shows the sponsor's strip, once it has been downloaded.
    void loadSponsorData();

protected:
    void initialize() override;
    void draw() override;

private:
    struct Entry {
        MenuEntry* button;
        QString request;
        /// How far it stands below the entry before it, in design units.
        double pitch;
    };

    template <typename ButtonClass>
    MenuEntry* addEntry(const QString& icon, const QString& key, const QString& request, double pitch);
    void onSlideInComplete();
    void addMeasureButton();
    void onBtnSelected(Event& event);
    void goToScreen();
    void goToMeasurementsScreen();
    void cleanUpBeforeNewScreen();

    Backdrop* backdrop = nullptr;
    SponsorStrip* sponsor = nullptr;
    /// In menu order.
    std::vector<Entry> entries;
    MenuEntry* foods_btn = nullptr;
    MenuEntry* recipes_btn = nullptr;
    MenuEntry* chart_btn = nullptr;
    MenuEntry* posts_btn = nullptr;
    MenuEntry* about_btn = nullptr;
    MenuEntry* settings_btn = nullptr;
    MeasureButton* measure_button = nullptr;
    MenuEntry* selected_btn = nullptr;
};
