// The look of what is locked or cannot be afforded.
{ grey: true }
