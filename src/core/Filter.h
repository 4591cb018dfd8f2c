#pragma once

/// The filter codes of the food and recipe lists. A month as a code means "suitable at that month".
struct Filter {
    static constexpr int EVERYTHING = -1;
    static constexpr int FAVORITES = -2;
    static constexpr int SAFE_FOR_BABY = -3;
    /// The search runs on the remembered term; as a list request this means everything.
    static constexpr int KEYWORD_SEARCH = -4;
    /// Reviewed as yum, without a bad reaction.
    static constexpr int LIKED = -5;
    static constexpr int FIRST_MONTH = 5;
    static constexpr int LAST_MONTH = 12;
    /// Everything suits a child of this age.
    static constexpr int FIFTEEN_PLUS = 15;
};
