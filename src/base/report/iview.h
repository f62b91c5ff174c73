#pragma once

#include "icssnode.h"

namespace Report {

// A laid-out view as style selectors see it.
class IView : public ICssNode
{
};

} // namespace Report
