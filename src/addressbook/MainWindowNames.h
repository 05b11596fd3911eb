#pragma once

class Address_Contact_Manager;

// Ties the main window's labels to the boxes they caption and names the boxes, the list and the
// About picture, so that a screen reader can say what each one is.
void nameMainWindowControls(Address_Contact_Manager &window);
