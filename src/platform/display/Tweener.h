#pragma once

#include <functional>
#include <optional>

class DisplayObject;

enum class Easing { Linear, EaseOutCubic, EaseInOutCubic, EaseOutExpo };

/// Where a tween takes an object, and how. Times are in seconds.
struct Tween {
    std::optional<double> x = {};
    std::optional<double> y = {};
    std::optional<double> alpha = {};
    /// An alpha that shows the object at once when it is above 0, and hides it when it has reached 0.
    std::optional<double> autoAlpha = {};
    double time = 0;
    double delay = 0;
    Easing easing = Easing::EaseOutExpo;
    std::function<void()> onComplete = {};
};

/// Moves and fades display objects on the `Clock`. A tween ends with its object, without completing, so
/// its `onComplete` may use whatever owns the object.
class Tweener {
public:
    Tweener() = delete;

    /// Takes its properties over from the object's earlier tweens; one that is left with none is dropped
    /// and never completes. Without time and delay, the tween completes within this call.
    static void addTween(DisplayObject* target, Tween tween);
    static bool isTweening(const DisplayObject* target);
    static void removeTweens(const DisplayObject* target);
    static void removeAllTweens();
};
