/*
 * Maps a kind of item to its pair of selection fields in `StateMachine`, for reading and for
 * writing. It holds no state of its own, and selecting a food leaves the selected recipe as it
 * was, and the other way round.
 */
#pragma once

#include "core/DataManager.h"
#include "core/StateMachine.h"

/// The selected food or the selected recipe, for code that serves both kinds of item.
class SelectedItem {
public:
    SelectedItem() = delete;

    static int id(const QString& kind)
    {
        return kind == DataManager::SOURCE_TYPE_FOODS ? StateMachine::selected_food_id
                                                      : StateMachine::selected_recipe_id;
    }

    static QString name(const QString& kind)
    {
        return kind == DataManager::SOURCE_TYPE_FOODS ? StateMachine::selected_food_name
                                                      : StateMachine::selected_recipe_name;
    }

    static void select(const QString& kind, const CatalogueItem& item)
    {
        // The conditionals below pick the field to assign to; id and name are written together so
        // that they describe the same item.
        const bool isFood = kind == DataManager::SOURCE_TYPE_FOODS;
        (isFood ? StateMachine::selected_food_id : StateMachine::selected_recipe_id) = item.id;
        (isFood ? StateMachine::selected_food_name : StateMachine::selected_recipe_name) = item.name;
    }
};
