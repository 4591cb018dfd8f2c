#pragma once

/// The saver numbers its saves. The number becomes the review's item, the measurement's id or the baby's
/// name.
enum class Save { Review, Measurement, Profile };

inline Save kindOfSave(int number)
{
    return Save(number % 3);
}
