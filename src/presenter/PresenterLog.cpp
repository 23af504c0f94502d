/*
 * Defines the presenter's logging category, under the name "tarvo.presenter".
 */
#include "presenter/PresenterLog.h"

// Code that logs presenter messages uses this category, so they can be filtered by that name.
Q_LOGGING_CATEGORY(lcPresenter, "tarvo.presenter")
