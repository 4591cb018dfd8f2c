#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

/// An SVG file and how to render it.
struct SvgFile {
    /// Throws `std::runtime_error` when the file cannot be drawn or lacks a colour to be replaced.
    QImage render() const;

    QString path;
    /// By default, the width and height that the file states.
    QSize size{};
    /// Each old colour with its replacement, as written in the file.
    std::vector<std::pair<QString, QString>> colours{};
};
