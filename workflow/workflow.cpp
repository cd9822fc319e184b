// The process engine's sources are added by the folders of this layer.
