#include "client/components.h"

void RegisterClientComponents() {}
