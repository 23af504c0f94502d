// Holds the compiled resources of the application (images, translations).
