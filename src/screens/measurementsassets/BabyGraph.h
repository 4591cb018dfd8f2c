#pragma once

#include "core/UserRecords.h"
#include "platform/display/Sprite.h"

class ImageLoader;
class Label;

/// The growth chart: the baby's records as joined dots over a picture of the percentile curves.
class BabyGraph : public Sprite {
public:
    /// In design units; the picture arrives later, so the chart cannot be measured.
    static constexpr double kHeight = 905;

    /// Starts with the weight's axis title, and without a picture.
    explicit BabyGraph(QString type = MeasurementObject::WEIGHT);

    /// Loads the picture for the type, the baby's sex and the units, and fades it in.
    void loadGraphImage();
    /// Changes the picture and the axis title to those of that type.
    void resetMe(const QString& type);
    /// Replaces the dots and lines, which fade in from the oldest to the newest.
    void updateGraph(const Measurements& measurements, const QString& type = MeasurementObject::WEIGHT);

private:
    void onImageLoaded();

    QString my_type;
    /// Where the next line ends, as the top left corner of a dot.
    QPoint old_coordinates;

    ImageLoader* picture;
    Sprite* dots;
    Label* valueTitle;
};
