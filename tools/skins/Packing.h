#pragma once

#include <QRect>

#include <vector>

/// Places boxes without overlap in a strip of the given width, the tallest first and each as high up as
/// it fits. The places come in the order of `sizes`.
std::vector<QRect> packBoxes(const std::vector<QSize>& sizes, int width);
