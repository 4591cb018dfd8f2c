#pragma once

#include "core/BlogPost.h"
#include "platform/kit/List.h"
#include "styledcontrols/StyledList.h"

/// The news list. A tap on a row asks for that article.
class BabyList : public StyledList<List<BlogPost>> {
public:
    BabyList();

protected:
    QString handOverSelection() override;
};
