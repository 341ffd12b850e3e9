// The framework's components that templates may name.
#pragma once

void RegisterClientComponents();
