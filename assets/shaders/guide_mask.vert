#include "widget.vert"
